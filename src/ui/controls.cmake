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
  workbook.cpp
  value_dialog.cpp
  grid_row_delete.cpp)
target_link_libraries(kv_controls PUBLIC kv_data kv_messages kv_office Qt6::Widgets)
set_target_properties(kv_controls PROPERTIES AUTOMOC ON)
kvotar_warnings(kv_controls)
