# Prints the DOS program's sizes and fails when DOS could not load it.
# DOS loads a .COM into one 64 KB segment behind its 256-byte program segment prefix.
set(limit 65280)
file(SIZE ${COM} size)

# The link that bcc -Md makes, with its header kept for size86 to read the code and data sizes.
get_filename_component(dir ${COM} DIRECTORY)
execute_process(COMMAND ${LD86} -o ${dir}/proverb-dos.out -y -s -T100 -i -L${LIBDIR} -0 -C0
                        ${OBJECTS} -ldos
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${SIZE86} ${dir}/proverb-dos.out
                OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n([0-9]+)\t([0-9]+)\t([0-9]+)" row "${table}")
message("proverb.com: ${size} bytes of the ${limit} DOS loads: ${CMAKE_MATCH_1} code, "
        "${CMAKE_MATCH_2} data, and ${CMAKE_MATCH_3} more zeroed at start")
if(size GREATER limit)
  message(FATAL_ERROR "proverb.com is too large for DOS to load")
endif()
