#pragma once
// The windows of the listed forms (shell/forms/FormList.h), created in the list's order into
// their global references. The build writes it from the same list in the root
// CMakeLists.txt. Needs the application object.

void CreateListedWindows();
