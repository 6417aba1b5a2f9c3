# Makes the DOS zip: the program, and its manual page as plain text and the licence with CR LF.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
configure_file(${COM} ${STAGE}/PROVERB.COM COPYONLY)

execute_process(COMMAND ${GROFF} -mdoc -Tascii -P-cbou ${MANUAL}
                OUTPUT_FILE ${STAGE}/manual.txt COMMAND_ERROR_IS_FATAL ANY)
function(crlf input name)
  execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${STAGE}/${name} -P ${CRLF}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
crlf(${STAGE}/manual.txt PROVERB.TXT)
crlf(${LICENSE} LICENSE.TXT)
file(REMOVE ${STAGE}/manual.txt)

# The same files give the same zip: fixed times, no extra fields, and DOS's local time read as UTC.
set(names PROVERB.COM PROVERB.TXT LICENSE.TXT)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${names}
                  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE ${ZIP_FILE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -D -q ${ZIP_FILE} ${names}
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
