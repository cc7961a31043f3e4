# Embedding files into the program as exact bytes.
#
#   torven_embed(<target> <symbol> <file>)
#
# Generates, at build time, a source file that defines
#
#   namespace torven::embedded { std::string_view <symbol>() noexcept; }
#
# returning the file's bytes (not followed by a terminator of their own; the
# storage has one extra NUL after them for convenience), and adds it to
# <target>. The file is a byte array, not a string literal: compilers limit
# the length of literals, not of arrays. It is regenerated whenever <file>
# changes. Declare the function where it is used.

set(TORVEN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)

function(torven_embed target symbol file)
  if(NOT IS_ABSOLUTE "${file}")
    set(file "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endif()
  if(NOT symbol MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "torven_embed: '${symbol}' is not an identifier")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${TORVEN_EMBED_SCRIPT}
    DEPENDS "${file}" ${TORVEN_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
