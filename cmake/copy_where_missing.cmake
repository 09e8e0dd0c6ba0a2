# cmake -DFROM=folder -DTO=folder -P copy_where_missing.cmake
# Copies every file under FROM to the same place under TO where TO has none yet: a file there
# that a user may have changed is never replaced.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FROM} ${FROM}/*)
if(NOT files)
  message(FATAL_ERROR "Nothing to copy in ${FROM}")
endif()
foreach(file IN LISTS files)
  if(NOT EXISTS ${TO}/${file})
    get_filename_component(folder ${TO}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file})
  endif()
endforeach()
