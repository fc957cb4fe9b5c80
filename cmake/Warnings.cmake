# Compiler flags shared by every target of the project.
add_library(quillmoor_options INTERFACE)
target_compile_options(quillmoor_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(QUILLMOOR_WARNINGS_AS_ERRORS)
  target_compile_options(quillmoor_options INTERFACE -Werror)
endif()
if(QUILLMOOR_SANITIZE)
  target_compile_options(quillmoor_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quillmoor_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(QUILLMOOR_FUZZ)
  # Coverage for libFuzzer in every library, with the sanitizers that turn silent faults into
  # findings; the fuzz targets themselves link the fuzzer's main. Clang 14 cannot compile
  # coroutines under the "function" check ("Cannot represent a difference across sections").
  target_compile_options(quillmoor_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(quillmoor_options INTERFACE -fsanitize=address,undefined)
endif()
