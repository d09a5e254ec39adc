# velqorn_form_list(<header> <entry> <window header> <window> ...): the one list of the forms
# the main window's menus open, four words a form, in the order in which the program creates
# them. From it the build writes the core's list of entries (shell/forms/FormList.h), which
# the main menu, the browser's core and its forms.json read, and the desktop's creation of
# the windows (shell/ListedWindows.h); and it adds each folder that holds a listed form to
# the build, once, in the order of its first form (VELQORN_FORM_FOLDERS).
# Called once the targets velqorn_core (and velqorn_ui, where the windows are built) exist.
function(velqorn_form_list)
    list(LENGTH ARGN count)
    math(EXPR rest "${count} % 4")
    if(count EQUAL 0 OR NOT rest EQUAL 0)
        message(FATAL_ERROR "velqorn_form_list: four words a form, not ${count} in all")
    endif()
    set(includes "")
    set(entries "")
    set(window_includes "")
    set(windows "")
    set(folders "")
    set(words ${ARGN})
    while(words)
        list(POP_FRONT words header entry window_header window)
        string(APPEND includes "#include \"${header}\"\n")
        string(APPEND entries "    &${entry},\n")
        string(APPEND window_includes "#include \"${window_header}\"\n")
        string(APPEND windows "    Application->CreateForm(${window});\n")
        string(REGEX MATCH "^[^/]+" folder "${header}")
        if(NOT folder STREQUAL "shell")
            list(APPEND folders ${folder})
        endif()
    endwhile()
    list(REMOVE_DUPLICATES folders)

    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${generated}/ListedForms.cpp @ONLY CONTENT
"// Written by the build from velqorn_form_list in CMakeLists.txt.
#include \"shell/forms/FormList.h\"

@includes@
namespace {

const TFormEntry* const kListed[] = {
@entries@};

} // namespace

std::span<const TFormEntry* const> ListedForms() {
    return kListed;
}
")
    target_sources(velqorn_core PRIVATE ${generated}/ListedForms.cpp)
    if(TARGET velqorn_ui)
        file(CONFIGURE OUTPUT ${generated}/ListedWindows.cpp @ONLY CONTENT
"// Written by the build from velqorn_form_list in CMakeLists.txt.
#include \"shell/ListedWindows.h\"

#include \"platform/Application.h\"
@window_includes@
void CreateListedWindows() {
@windows@}
")
        target_sources(velqorn_ui PRIVATE ${generated}/ListedWindows.cpp)
    endif()
    foreach(folder IN LISTS folders)
        add_subdirectory(${folder})
    endforeach()
    set(VELQORN_FORM_FOLDERS ${folders} PARENT_SCOPE)
endfunction()
