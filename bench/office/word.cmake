# The document engine: a report-sized table formatted cell by cell, and saved.
add_executable(word_benchmark word_document_benchmark.cpp)
target_compile_definitions(word_benchmark PRIVATE
  KVOTAR_REPORT_TEMPLATE="${KVOTAR_TEMPLATE_DIR}/Pril.doc")
target_link_libraries(word_benchmark PRIVATE kv_docx benchmark::benchmark)
add_dependencies(word_benchmark kvotar_word_templates)
kvotar_warnings(word_benchmark)
