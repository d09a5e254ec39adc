# Compiles Velqorn.chm: cmake -D CHMCMD=... -D ICONV=... -D PAGES=<list> -D PROJECT_FILES=<list>
#   -D PICTURES=<list> -D STAGE_DIR=<folder> -D OUTPUT=<file> -P CompileHelp.cmake
#
# The compiler writes into its working folder and reads every file listed in the project from
# there, so everything is staged into one fresh folder first. On failure it may leave a 0-byte
# .chm behind and still exit with 0, so the result is checked before it replaces OUTPUT.
cmake_minimum_required(VERSION 3.25)

foreach(variable CHMCMD ICONV PAGES PROJECT_FILES STAGE_DIR OUTPUT)
    if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
        message(FATAL_ERROR "CompileHelp.cmake: ${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR})
file(COPY ${PAGES} ${PICTURES} DESTINATION ${STAGE_DIR})

# Project, contents and index files: UTF-8 in the sources, GBK for the compiler. iconv fails
# on any character that GBK lacks, which fails the build instead of writing a broken tree.
foreach(source IN LISTS PROJECT_FILES)
    get_filename_component(name ${source} NAME)
    file(READ ${source} text)
    string(REPLACE "charset=utf-8" "charset=gb2312" text "${text}")
    file(WRITE ${STAGE_DIR}/${name}.utf8 "${text}")
    execute_process(
        COMMAND ${ICONV} -f UTF-8 -t GBK ${STAGE_DIR}/${name}.utf8
        OUTPUT_FILE ${STAGE_DIR}/${name}
        RESULT_VARIABLE result
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Cannot convert ${source} to GBK: ${errors}")
    endif()
    file(REMOVE ${STAGE_DIR}/${name}.utf8)
    if(name MATCHES "\\.hhp$")
        set(project ${name})
        file(STRINGS ${source} compiled_line REGEX "^Compiled file=")
        string(REGEX REPLACE "^Compiled file=" "" compiled "${compiled_line}")
    endif()
endforeach()
if(NOT project OR NOT compiled)
    message(FATAL_ERROR "No .hhp project with a 'Compiled file=' line in: ${PROJECT_FILES}")
endif()

execute_process(
    COMMAND ${CHMCMD} ${project}
    WORKING_DIRECTORY ${STAGE_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

# A missing page or a broken link is reported as a warning and would leave a help file with
# dead entries: treat it as an error.
set(chm ${STAGE_DIR}/${compiled})
set(size 0)
if(EXISTS ${chm})
    file(SIZE ${chm} size)
endif()
set(signature "")
if(size GREATER 0)
    file(READ ${chm} signature LIMIT 4 HEX)
endif()
# Every CHM file starts with "ITSF".
if(NOT result EQUAL 0 OR NOT signature STREQUAL "49545346" OR output MATCHES "(Warning|Error)")
    message(FATAL_ERROR "chmcmd failed (exit ${result}, ${compiled} is ${size} bytes):\n${output}")
endif()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${chm} ${OUTPUT})
message(STATUS "Velqorn.chm: ${size} bytes")
