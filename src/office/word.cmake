# The document engine (plain C++, no Qt): word-processing documents through libzip and pugixml,
# with OpenWordTemplate and the annexed forms on top. Packages are read and written by the
# spreadsheet side's package reader (kv_sheet).
add_library(kv_word STATIC word_model.cpp word_defaults.cpp word_xml.cpp word_package.cpp
  word_table.cpp word_document.cpp word_app.cpp documents_folder.cpp annexed_forms.cpp)
target_include_directories(kv_word PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kv_word PUBLIC kv_messages pugixml::pugixml PRIVATE kv_sheet
  PkgConfig::LIBZIP)
kvotar_warnings(kv_word)

# The document templates (Pril.doc and the annexed forms Pril/*.doc) are written at build time
# among the templates.
add_executable(make_word_templates make_word_templates.cpp report_template_parts.cpp
  annexed_form_skeletons.cpp)
target_link_libraries(make_word_templates PRIVATE kv_word kv_sheet)
kvotar_warnings(make_word_templates)
add_custom_command(OUTPUT ${KVOTAR_TEMPLATE_DIR}/Pril.doc
  COMMAND make_word_templates ${KVOTAR_TEMPLATE_DIR}
  DEPENDS make_word_templates
  COMMENT "Writing the document templates Pril.doc and Pril/*.doc")
add_custom_target(kvotar_word_templates DEPENDS ${KVOTAR_TEMPLATE_DIR}/Pril.doc)
add_dependencies(kvotar_program_templates kvotar_word_templates)
