# Reads the tables of processors (procdefs/processors.def, devices.def): rows
# of the form
#   PICMAC_PROCESSOR(.name = "16C54", ..., .mnemonics = "pic16c5x.mn", ...)
# A change of the table configures the build again.

# The rows of the tables (a list of files), comments removed.
function(picmac_processor_rows tables rows_var)
  set(all "")
  foreach(table IN LISTS tables)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(READ ${table} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "PICMAC_PROCESSOR\\([^)]*\\)" rows "${text}")
    if(NOT rows)
      message(FATAL_ERROR "${table}: no PICMAC_PROCESSOR rows")
    endif()
    list(APPEND all ${rows})
  endforeach()
  set(${rows_var} ${all} PARENT_SCOPE)
endfunction()

# picmac_read_processor_table(<files> <files-var> <generated-var>) sets
# <files-var> to the definition files the rows name (.mnemonics and
# .symbols), each once, in the order of the rows, and <generated-var> to the
# predefined-symbol files of the rows marked .fromTable, which the build
# writes instead.
function(picmac_read_processor_table tables files_var generated_var)
  picmac_processor_rows("${tables}" rows)
  set(files "")
  set(generated "")
  foreach(row IN LISTS rows)
    foreach(field mnemonics symbols)
      if(NOT row MATCHES "\\.${field} *= *\"([^\"]+)\"")
        message(FATAL_ERROR "${tables}: a row without .${field}: ${row}")
      endif()
      set(file ${CMAKE_MATCH_1})
      if(field STREQUAL "symbols" AND row MATCHES "\\.fromTable *= *true")
        list(APPEND generated ${file})
      else()
        list(APPEND files ${file})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${files_var} ${files} PARENT_SCOPE)
  set(${generated_var} ${generated} PARENT_SCOPE)
endfunction()

# picmac_read_processor_headers(<file> <headers-var>) sets <headers-var> to
# the processor headers the rows name (.header, or else .gpasm, with ".inc"),
# in the order of the rows.
function(picmac_read_processor_headers tables headers_var)
  picmac_processor_rows("${tables}" rows)
  set(headers "")
  foreach(row IN LISTS rows)
    if(row MATCHES "\\.header *= *\"([^\"]+)\"")
    elseif(NOT row MATCHES "\\.gpasm *= *\"([^\"]+)\"")
      message(FATAL_ERROR "${tables}: a row without .gpasm: ${row}")
    endif()
    list(APPEND headers ${CMAKE_MATCH_1}.inc)
  endforeach()
  set(${headers_var} ${headers} PARENT_SCOPE)
endfunction()

# picmac_copies(<copies-var> <to-dir> <from-dir> <file>...) adds a command
# that copies each file from <from-dir> into <to-dir> whenever it changes,
# and sets <copies-var> to the copies, for a target to depend on.
function(picmac_copies copies_var to_dir from_dir)
  set(copies "")
  foreach(f ${ARGN})
    add_custom_command(OUTPUT ${to_dir}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${from_dir}/${f} ${to_dir}/${f}
      DEPENDS ${from_dir}/${f})
    list(APPEND copies ${to_dir}/${f})
  endforeach()
  set(${copies_var} ${copies} PARENT_SCOPE)
endfunction()
