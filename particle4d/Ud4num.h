#pragma once
// TD4Num: a point particle with three space coordinates (m), a time coordinate (s), a
// mass (kg) and a name. The sum and the difference of two values are written into one
// shared result each (created at the first use and reused afterwards) and returned by
// reference: the caller copies the result before the next call of the same operation.
// A component beyond the double range raises EOverflow.

#include <string>

class TStrings;

class TD4Num {
public:
    TD4Num();
    TD4Num(const TD4Num& other) = default;
    TD4Num& operator=(const TD4Num& other) = default;
    ~TD4Num() = default;

    // Clears the list and appends the six lines: the name, then x, y, z, t and m after
    // their Chinese labels. Does nothing when no list is given.
    void ListLines(TStrings* lines) const;

    double x = 0;
    double y = 0;
    double z = 0;
    double t = 0;
    double m = 0;
    std::string name;
};

// left + right, component by component, the mass included; the result keeps its name.
TD4Num& operator+(const TD4Num& left, TD4Num right);
// left - right, component by component, the mass included; the result keeps its name.
TD4Num& operator-(const TD4Num& left, TD4Num right);
