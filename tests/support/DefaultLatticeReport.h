#pragma once
// The 73-line report of the default cell (a = b = c = 0.001, M = 1E-8), shared by the
// model's and the window's tests: eight node lines, the header, and the 64 distances
// written out from the table of which pairs lie 0, one edge, a face diagonal or the
// space diagonal apart.

#include <string>
#include <vector>

inline const char* const kLatticeHeader = "*****各节点之间的距离计算*******";

inline std::vector<std::string> DefaultLatticeReport() {
    std::vector<std::string> report = {
        "a[0][0]=0,0,0,M=1E-8",
        "a[0][1]=0.001,0,0,M=1E-8",
        "a[0][2]=0.001,0.001,0,M=1E-8",
        "a[0][3]=0,0.001,0,M=1E-8",
        "a[1][0]=0,0,0.001,M=1E-8",
        "a[1][1]=0.001,0,0.001,M=1E-8",
        "a[1][2]=0,0.001,0.001,M=1E-8",
        "a[1][3]=0.001,0.001,0.001,M=1E-8",
        kLatticeHeader,
    };
    // Row: first node; column: second node; both in report order. Z, E, F and G stand
    // for the four distance texts.
    const char* const apart[8] = {"ZEFEEFFG", "EZEFFEGF", "FEZEGFFE", "EFEZFGEF",
                                  "EFGFZEEF", "FEFGEZFE", "FGFEEFZE", "GFEFFEEZ"};
    const auto text = [](char kind) -> std::string {
        switch (kind) {
        case 'Z':
            return "0";
        case 'E':
            return "0.001";
        case 'F':
            return "0.0014142135623731";
        default:
            return "0.00173205080756888";
        }
    };
    const auto node = [](int index) {
        return "a[" + std::to_string(index / 4) + "][" + std::to_string(index % 4) + "]";
    };
    for (int first = 0; first < 8; ++first)
        for (int second = 0; second < 8; ++second)
            report.push_back(node(first) + "-" + node(second) + "=" + text(apart[first][second]));
    return report;
}
