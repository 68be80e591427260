# The result grid control and its canvas. Included from ui/CMakeLists.txt;
# how the main window's grid paints its cells is the window's own
# (app/grid_drawing.*, quindara_grid_drawing).
add_library(quindara_grid STATIC
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_grid.cpp
)
target_include_directories(quindara_grid PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(quindara_grid PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_compile_options(quindara_grid PRIVATE -Wall -Wextra)
target_link_libraries(quindara_grid PUBLIC quindara_core gdi32 user32)
