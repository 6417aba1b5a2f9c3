# Stages the source tarball's files in the folder that CPack packs.
#
# In a checkout they are the files git tracks; elsewhere, as in an unpacked tarball, every file
# present but those of a build folder.
set(source "${CPACK_PROVERB_SOURCE_DIR}")
if(EXISTS "${source}/.git")
  execute_process(COMMAND git -c core.quotePath=false ls-files
                  WORKING_DIRECTORY "${source}"
                  OUTPUT_VARIABLE files
                  OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${files}")
else()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${source}" "${source}/*")
  # A build folder is one that holds a CMakeCache.txt.
  set(build_folders "${files}")
  list(FILTER build_folders INCLUDE REGEX "(^|/)CMakeCache\\.txt$")
  list(TRANSFORM build_folders REPLACE "/CMakeCache\\.txt$" "")
  list(FIND files CMakeCache.txt in_source_build)
  if(NOT in_source_build EQUAL -1)
    message(FATAL_ERROR "${source} is a build folder itself: its source files cannot be told apart")
  endif()
  foreach(folder IN LISTS build_folders)
    set(outside)
    foreach(file IN LISTS files)
      cmake_path(IS_PREFIX folder "${file}" inside)
      if(NOT inside)
        list(APPEND outside "${file}")
      endif()
    endforeach()
    set(files "${outside}")
  endforeach()
endif()

# The same files give the same tarball, whatever the umask of the checkout: git keeps only the
# executable bit, and so does the tarball.
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(executable ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
foreach(file IN LISTS files)
  get_filename_component(folder "${CMAKE_INSTALL_PREFIX}/${file}" DIRECTORY)
  execute_process(COMMAND test -x "${source}/${file}" RESULT_VARIABLE not_executable)
  if(not_executable)
    set(permissions ${readable})
  else()
    set(permissions ${executable})
  endif()
  file(COPY "${source}/${file}" DESTINATION "${folder}" FILE_PERMISSIONS ${permissions})
endforeach()
file(CHMOD_RECURSE "${CMAKE_INSTALL_PREFIX}" DIRECTORY_PERMISSIONS ${executable})
