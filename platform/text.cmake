# Code page conversion and data-file access; no widgets, so common/ can use it.
add_library(platform_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Cp950.cpp ${CMAKE_CURRENT_LIST_DIR}/Cp950.h
  ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp ${CMAKE_CURRENT_LIST_DIR}/TextFile.h
)
target_include_directories(platform_text PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(platform_text PUBLIC Qt6::Core)
project_warnings(platform_text)
set_property(GLOBAL APPEND PROPERTY MODEL_TARGETS platform_text)
