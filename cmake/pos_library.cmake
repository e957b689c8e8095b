# pos_add_library(name SOURCES file... [PUBLIC target...] [PRIVATE target...])
#
# The static library of one folder: its headers are included as "folder/file.h" (the folder's parent
# is on the include path of the library and of everything that links it), targets named PUBLIC are
# those its own headers use, PRIVATE ones only its sources use, and our warnings apply to its sources.
function(pos_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;PUBLIC;PRIVATE")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_SOURCES)
    message(FATAL_ERROR "pos_add_library(${name}): SOURCES, then PUBLIC and PRIVATE targets (got ${ARGN})")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} pos_warnings)
endfunction()
