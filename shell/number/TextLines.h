#pragma once
// Lists of text lines. TStrings is what the models write to (a report, a listing);
// TStringList is the plain in-memory list. A window maps a TStrings onto its memo.

#include <string>
#include <vector>

class TStrings {
public:
    virtual ~TStrings() = default;
    virtual void Clear() = 0;
    // Appends the line as the new last line.
    virtual void Add(const std::string& line) = 0;
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;

    std::string operator[](int index) const { return Get(index); }
    // Every line followed by CR LF, the last one included.
    std::string Text() const;
};

class TStringList : public TStrings {
public:
    void Clear() override { lines_.clear(); }
    void Add(const std::string& line) override { lines_.push_back(line); }
    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string Get(int index) const override { return lines_.at(index); }
    const std::string& operator[](int index) const { return lines_.at(index); }

private:
    std::vector<std::string> lines_;
};
