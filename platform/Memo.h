#pragma once
// A multi-line edit whose lines are a TStrings, so that a model appends its report
// straight into it. A line is a text block; an empty memo has no lines.

#include "shell/TextLines.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    TStrings& Lines() { return lines_; }

private:
    class MemoLines : public TStrings {
    public:
        explicit MemoLines(QPlainTextEdit& memo) : memo_(memo) {}
        void Clear() override;
        void Add(const std::string& line) override;
        int Count() const override;
        std::string Get(int index) const override;

    private:
        QPlainTextEdit& memo_;
    };

    MemoLines lines_;
};
