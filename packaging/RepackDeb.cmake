# Run by CPack once it has made the .deb (CPACK_POST_BUILD_SCRIPTS): packs the same files and
# control data again with dpkg-deb, as Debian builds its own packages, so that the package
# depends on its contents alone and is the same byte for byte when built again:
# - folders 0755, files 0644 and programs 0755 whatever the builder's umask;
# - owner and group root, members in name order;
# - every time SOURCE_DATE_EPOCH when it is set (dpkg-deb clamps to it);
# - the ar members' modes fixed: CPack takes them from its temporary files, which follow the
#   umask.
foreach(variable CPACK_PACKAGE_FILES CPACK_VELQORN_DPKG_DEB)
    if(NOT ${variable})
        message(FATAL_ERROR "RepackDeb.cmake: ${variable} is not set")
    endif()
endforeach()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(root ${deb}.root)
    file(REMOVE_RECURSE ${root})
    execute_process(
        COMMAND ${CPACK_VELQORN_DPKG_DEB} --raw-extract ${deb} ${root}
        COMMAND_ERROR_IS_FATAL ANY)
    # X: execute for folders and for files that some class may already execute. Links keep
    # their own modes (chmod leaves those that it meets while descending alone).
    execute_process(COMMAND chmod -R u=rwX,go=rX ${root} COMMAND_ERROR_IS_FATAL ANY)
    # One compressor thread: xz's output does not then depend on the machine's processors.
    execute_process(
        COMMAND ${CPACK_VELQORN_DPKG_DEB} --root-owner-group -Zxz --threads-max=1
            --build ${root} ${deb}
        OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${root})
endforeach()
