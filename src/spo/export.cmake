# The СПО export layout over the shared export frame (plain C++).
add_library(kv_spo_export STATIC spo_export.cpp)
target_link_libraries(kv_spo_export PUBLIC kv_office kv_data)
kvotar_warnings(kv_spo_export)
