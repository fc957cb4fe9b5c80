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
