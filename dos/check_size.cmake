# Prints the DOS program's sizes and fails when DOS could not load and run it.
# DOS loads a .COM into one 64 KB segment behind its 256-byte program segment prefix, and the
# stack grows down from the top of the same segment, past what the program zeroes at start.
set(limit 65280)
set(stack 1024)
file(SIZE ${COM} size)

# The link that bcc -Md makes, with its header kept for size86 to read the code and data sizes.
get_filename_component(dir ${COM} DIRECTORY)
execute_process(COMMAND ${LD86} -o ${dir}/proverb-dos.out -y -s -T100 -i -L${LIBDIR} -0 -C0
                        ${OBJECTS} -ldos
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${SIZE86} ${dir}/proverb-dos.out
                OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n([0-9]+)\t([0-9]+)\t([0-9]+)" row "${table}")
set(zeroed ${CMAKE_MATCH_3})
math(EXPR left "${limit} - ${size} - ${zeroed} - ${stack}")
message("proverb.com: ${size} bytes (${CMAKE_MATCH_1} code, ${CMAKE_MATCH_2} data), ${zeroed} more "
        "zeroed at start and ${stack} kept for the stack: ${left} of the ${limit} bytes that DOS "
        "loads are left")
if(left LESS 0)
  message(FATAL_ERROR "proverb.com is too large for DOS to load and run")
endif()
