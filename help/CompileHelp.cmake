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

# The compiler stamps the time of day it ran (milliseconds, local time) into the ITSF header
# (bytes 16 to 19, big-endian) and into #SYSTEM (its first entry, code 10, little-endian).
# With SOURCE_DATE_EPOCH set both say that time of day in UTC, so that the same sources give
# the same help file byte for byte. #SYSTEM is stored uncompressed; it starts with its version
# (3) and that entry, and the entry that follows is the compiler's version (code 9).
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    math(EXPR stamp "($ENV{SOURCE_DATE_EPOCH} % 86400) * 1000" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" stamp "${stamp}")
    string(LENGTH "${stamp}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    set(stamp "${zeros}${stamp}")
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\\\x\\1\\\\x\\2\\\\x\\3\\\\x\\4" big_endian "${stamp}")
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\\\x\\4\\\\x\\3\\\\x\\2\\\\x\\1" little_endian "${stamp}")

    file(READ ${chm} content HEX)
    string(FIND "${content}" "030000000a000400" system)
    math(EXPR parity "${system} % 2")
    if(system LESS 0 OR NOT parity EQUAL 0)
        message(FATAL_ERROR "${compiled}: no #SYSTEM file starting with the time entry")
    endif()
    math(EXPR next "${system} + 24")
    string(SUBSTRING "${content}" ${next} 4 next_code)
    if(NOT next_code STREQUAL "0900")
        message(FATAL_ERROR "${compiled}: the #SYSTEM time entry is not followed by the version")
    endif()
    math(EXPR system_stamp "${system} / 2 + 8")
    foreach(patch "16;${big_endian}" "${system_stamp};${little_endian}")
        list(GET patch 0 offset)
        list(GET patch 1 bytes)
        execute_process(
            COMMAND printf ${bytes}
            COMMAND dd of=${chm} bs=1 seek=${offset} conv=notrunc status=none
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "Cannot set the time in ${chm}")
        endif()
    endforeach()
endif()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${chm} ${OUTPUT})
message(STATUS "Velqorn.chm: ${size} bytes")
