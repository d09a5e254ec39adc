#pragma once
// What a form holds when one of its buttons is pressed, as a face reads it: the text of
// every edit and the state of every check box by objectName, and the memo's lines (none for
// an empty memo or a form without one; one empty line is taken as none).

#include <map>
#include <string>
#include <vector>

struct TFormState {
    std::map<std::string, std::string, std::less<>> edits;
    std::map<std::string, bool, std::less<>> checks;
    std::vector<std::string> memo;
};
