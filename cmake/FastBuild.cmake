# How the tree compiles quickly without changing what it compiles. Included before any
# target is made.
#   - Unity builds (VELQORN_UNITY_BUILD): each target's sources compiled in batches, so the
#     Qt and GoogleTest headers are read, and their inline code compiled, once a batch
#     instead of once a file. A build with it off compiles every file apart and as written
#     (VELQORN_BUILD_APART=1 ./scripts/test, in CI's run on the second release, and every
#     package build): a file that needs a header it does not include, or a name that another
#     file of its batch declares, fails there. The core always compiles file by file.
#   - ccache in front of the compiler where it is installed (VELQORN_CCACHE); the scripts keep
#     its cache under ~/.cache/velqorn/ccache (CCACHE_DIR).
#   - mold as the linker where it is installed (VELQORN_MOLD): through -fuse-ld=mold where the
#     compiler finds it; a cross compiler looks for ld.mold under its own prefix only, where
#     Debian does not put it, and is led to it by mold's own folder of that name, "ld".
# Precompiled headers were measured and left out: with g++ 12 and Qt 6.4 they made no build
# of this tree faster, with unity builds or without (docs/DEVELOPING.md, "Build times").

option(VELQORN_UNITY_BUILD "Compile each target's sources in batches" ON)
option(VELQORN_CCACHE "Compile through ccache when it is installed" ON)
option(VELQORN_MOLD "Link with mold when it is installed" ON)

set(CMAKE_UNITY_BUILD ${VELQORN_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

if(VELQORN_CCACHE)
    find_program(VELQORN_CCACHE_PROGRAM ccache)
    if(VELQORN_CCACHE_PROGRAM)
        set(CMAKE_C_COMPILER_LAUNCHER ${VELQORN_CCACHE_PROGRAM})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${VELQORN_CCACHE_PROGRAM})
    endif()
endif()

if(VELQORN_MOLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold VELQORN_LINKER_IS_MOLD)
    if(VELQORN_LINKER_IS_MOLD)
        add_link_options(-fuse-ld=mold)
    elseif(EXISTS /usr/libexec/mold/ld)
        check_linker_flag(CXX -B/usr/libexec/mold VELQORN_LINKER_IS_MOLD_BY_PREFIX)
        if(VELQORN_LINKER_IS_MOLD_BY_PREFIX)
            add_link_options(-B/usr/libexec/mold)
        endif()
    endif()
endif()
