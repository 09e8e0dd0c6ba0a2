# Generated data for the export benchmarks.
add_library(kv_export_bench_data STATIC export_bench_database.cpp)
target_include_directories(kv_export_bench_data PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kv_export_bench_data PUBLIC kv_data kv_test_support)
kvotar_warnings(kv_export_bench_data)

add_executable(sheet_benchmark export_benchmark.cpp)
target_compile_definitions(sheet_benchmark PRIVATE
  KVOTAR_SHEET_TEMPLATE="${KVOTAR_TEMPLATE_DIR}/Vigruzka")
target_link_libraries(sheet_benchmark PRIVATE kv_spo_export kv_xlsx kv_export_bench_data
  benchmark::benchmark)
kvotar_warnings(sheet_benchmark)

# Whole-process timing: export_bench N OUT. Not installed.
add_executable(export_bench export_bench.cpp)
target_link_libraries(export_bench PRIVATE kv_spo_export kv_export_bench_data
  kv_timed_run)
kvotar_warnings(export_bench)
