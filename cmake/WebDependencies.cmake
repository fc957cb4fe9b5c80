# The browser build's header-only libraries, taken from the host's Debian packages. Only their own
# folders are put on the include path: the host's /usr/include as a whole would shadow
# emscripten's C library.
set(QUILLMOOR_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's glm, nlohmann and stb headers live")
set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder glm nlohmann stb)
  if(NOT EXISTS ${QUILLMOOR_HOST_INCLUDE}/${folder})
    message(FATAL_ERROR "${QUILLMOOR_HOST_INCLUDE}/${folder} is missing; run scripts/setup")
  endif()
  file(CREATE_LINK ${QUILLMOOR_HOST_INCLUDE}/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()

add_library(quillmoor_host_headers INTERFACE)
target_include_directories(quillmoor_host_headers SYSTEM INTERFACE ${web_headers})
add_library(glm::glm ALIAS quillmoor_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS quillmoor_host_headers)

# Exceptions carry errors through the engine (failed loads, cancelled tasks), as on the desktop.
# Coroutines that resume one another are tail calls, which WebAssembly has as a feature of its
# own (in every browser with WebGL2 support worth targeting).
# The level solver and the hint search run on threads: Web Workers sharing the module's memory,
# started with the page (a worker cannot start while the frame waits for it). Shared memory needs
# a cross-origin isolated page: the server sends COOP and COEP headers.
target_compile_options(quillmoor_options INTERFACE -fexceptions -mtail-call -pthread)
target_link_options(quillmoor_options INTERFACE -fexceptions -mtail-call -pthread -sPTHREAD_POOL_SIZE=8)

# emscripten's C++ library names the coroutine types only in std::experimental.
target_include_directories(quillmoor_options SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/backends/web/cxx)
