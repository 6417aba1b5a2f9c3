# Copies a text file with CR LF line ends, for readers on Windows and DOS:
#   cmake -DINPUT=<file> -DOUTPUT=<file> -P crlf.cmake
if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=<file> -DOUTPUT=<file> -P crlf.cmake")
endif()
file(READ "${INPUT}" text)
# A line that already ends with CR LF keeps one CR.
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
