#pragma once
// A memo's text as lines, the list a model appends its report to: a line is a text
// block; an empty memo has no lines.

#include "shell/number/TextLines.h"

class QPlainTextEdit;

class TMemoLines : public TStrings {
public:
    explicit TMemoLines(QPlainTextEdit& memo) : memo_(memo) {}

    void Clear() override;
    void Add(const std::string& line) override;
    int Count() const override;
    std::string Get(int index) const override;

private:
    QPlainTextEdit& memo_;
};
