# Data-aware controls shared by the workbooks and their value dialogs.
add_library(kv_controls STATIC
  data_grid.cpp
  data_edit.cpp
  lookup_combo.cpp
  key_filter.cpp
  value_validator.cpp
  accessible_widgets.cpp
  window_placement.cpp
  wrapping_tab_widget.cpp
  workbook_widgets.cpp
  workbook_pages.cpp
  value_dialog.cpp
  grid_row_delete.cpp)
target_link_libraries(kv_controls PUBLIC kv_data kv_services Qt6::Widgets)
set_target_properties(kv_controls PROPERTIES AUTOMOC ON)
kvotar_warnings(kv_controls)

# The base both workbooks share; its buttons run the office steps.
add_library(kv_workbook STATIC workbook.cpp)
target_link_libraries(kv_workbook PUBLIC kv_controls kv_office)
set_target_properties(kv_workbook PROPERTIES AUTOMOC ON)
kvotar_warnings(kv_workbook)
