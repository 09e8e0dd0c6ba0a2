# The spreadsheet engine (plain C++, no Qt): Office Open XML workbooks through libzip and pugixml.
add_library(kv_sheet STATIC sheet_workbook.cpp xlsx_package.cpp file_replace.cpp
  xlsx_workbook_parts.cpp xlsx_sheet_data.cpp xlsx_shared_strings.cpp xlsx_styles.cpp
  xlsx_cell_text.cpp xlsx_xml.cpp xml_utf8.cpp)
target_include_directories(kv_sheet PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kv_sheet PUBLIC pugixml::pugixml PRIVATE PkgConfig::LIBZIP)
kvotar_warnings(kv_sheet)

# The export template Vigruzka is written at build time among the templates.
add_executable(make_xlsx_template make_xlsx_template.cpp)
target_link_libraries(make_xlsx_template PRIVATE kv_sheet)
kvotar_warnings(make_xlsx_template)
add_custom_command(OUTPUT ${KVOTAR_TEMPLATE_DIR}/Vigruzka
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KVOTAR_TEMPLATE_DIR}
  COMMAND make_xlsx_template ${KVOTAR_TEMPLATE_DIR}/Vigruzka
  DEPENDS make_xlsx_template
  COMMENT "Writing the export template Vigruzka")
add_custom_target(kvotar_vigruzka DEPENDS ${KVOTAR_TEMPLATE_DIR}/Vigruzka)
add_dependencies(kvotar_program_templates kvotar_vigruzka)

# The export frame both workbooks share, and the folder browser step.
add_library(kv_export_frame STATIC export_frame.cpp export_frame_file_name.cpp select_folder.cpp)
target_link_libraries(kv_export_frame PUBLIC kv_sheet kv_data kv_messages)
kvotar_warnings(kv_export_frame)
