/*
 * Joins the lines of a list, read through Get, into one text.
 */
#include "shell/number/TextLines.h"

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}
