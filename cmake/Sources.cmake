# Each layer is one static library made of every source file under its folder; new files join
# their layer without editing a list.
function(quillmoor_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC quillmoor_options)
endfunction()
