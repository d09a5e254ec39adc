// Every button of the five calculator windows as its model call chain, without Qt: the
// window's edit texts, as strings bound by the window's own field tables, read with
// StrToFloat and stored, the formula, the values written back with FloatToStr; the lattice button
// with its 73-line report, the particle copy button with the listing it hands to the clipboard.
// Each command repeats on the texts the previous run showed, as a user pressing the button again
// would.
//
// Each command is a separate non-inlined function, so that an instruction count per
// call can be read from callgrind (see count-instructions.sh).
#include "cone/ConeFields.h"
#include "lattice/LatticeFields.h"
#include "mechanics/MomentumFields.h"
#include "mechanics/TwoBallFields.h"
#include "mechanics/Uyundongxue.h"
#include "particle4d/ParticleFields.h"
#include "shell/number/FieldTable.h"
#include "shell/number/TextLines.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The edits of one field table as strings, with typical texts, in the table's order.
template <class Model> struct TextEdits {
    TFieldTable<Model> table;
    std::vector<std::string> texts;

    // ReadFields
    void ReadInto(Model& values) const {
        ReadFieldTexts(table, values,
                       [this](std::size_t i) -> const std::string& { return texts[i]; });
    }
    // ShowFields
    void ShowFrom(Model& values) {
        ShowFieldTexts(table, values,
                       [this](std::size_t i, std::string text) { texts[i] = std::move(text); });
    }
};

// What a button of a window that shows what it reads does: read, compute, show.
template <class Window, class Command> void Calculate(Window& w, Command command) {
    w.edits.ReadInto(w.values);
    command(w.values);
    w.edits.ShowFrom(w.values);
}

struct ConeWindow {
    TConeValues values;
    TextEdits<TConeValues> edits{kConeFields,
                                 {"360", "4", "3", "7.58447559174816", "1.0471975511966",
                                  "4.44288293815837", "3.14159265358979"}};
};

struct ParticleWindow {
    TParticleValues values;
    TextEdits<TParticleValues> edits{kParticleFields,
                                     {"1.5", "2.5", "3.5", "4.5", "5.5", "0.25", "-1.75", "1E-3",
                                      "12", "0.75", "0", "0", "0", "0", "0"}};
    TStringList clipboardLines;
};

struct LatticeWindow {
    TCubeLattice values;
    TextEdits<TCubeLattice> edits{kLatticeFields, {"0.001", "0.001", "0.001", "1E-8"}};
    TStringList memo;
};

struct TwoBallWindow {
    TTwoBallValues values;
    TextEdits<TTwoBallValues> inputs{kTwoBallInputs, {"5.4", "3.1", "4.4", "21"}};
    TextEdits<TTwoBallValues> results{kTwoBallResults, {"", ""}};
};

struct MomentumWindow {
    TMomentumValues values;
    TextEdits<TMomentumValues> edits{kMomentumFields,
                                     {"8.1005", "7.1253", "57.7189", "205.630787839523"}};
};

// ---- the buttons ------------------------------------------------------------------

[[gnu::noinline]] void CallConeVolume(ConeWindow& w) {
    Calculate(w, CalcVolume);
}
[[gnu::noinline]] void CallConeSurface(ConeWindow& w) {
    Calculate(w, CalcSurface);
}
[[gnu::noinline]] void CallConeBaseArea(ConeWindow& w) {
    Calculate(w, CalcBaseArea);
}
[[gnu::noinline]] void CallConeLateralArea(ConeWindow& w) {
    Calculate(w, CalcLateralArea);
}
[[gnu::noinline]] void CallConeHeight(ConeWindow& w) {
    Calculate(w, CalcHeight);
}
[[gnu::noinline]] void CallConeRadius(ConeWindow& w) {
    Calculate(w, CalcRadius);
}

[[gnu::noinline]] void CallParticleAdd(ParticleWindow& w) {
    Calculate(w, [](TParticleValues& p) { p.NumResult = p.Num1 + p.Num2; });
}
[[gnu::noinline]] void CallParticleSubtract(ParticleWindow& w) {
    Calculate(w, [](TParticleValues& p) { p.NumResult = p.Num1 - p.Num2; });
}
[[gnu::noinline]] void CallParticleCopy(ParticleWindow& w) {
    w.values.NumResult.ListLines(&w.clipboardLines);
    benchmark::DoNotOptimize(w.clipboardLines.Text());
}

[[gnu::noinline]] void CallLatticeReport(LatticeWindow& w) {
    Calculate(w, [&w](TCubeLattice& lattice) {
        w.memo.Clear();
        lattice.ResetNodes();
        lattice.CalcLattice(w.memo);
    });
}

[[gnu::noinline]] void CallCollision(TwoBallWindow& w) {
    w.inputs.ReadInto(w.values);
    TTwoBallValues& b = w.values;
    CalcCollision(b.m1, b.m2, b.v01, b.v02, b.v11, b.v12);
    w.results.ShowFrom(w.values);
}

[[gnu::noinline]] void CallMomentumEnergy(MomentumWindow& w) {
    Calculate(w, [](TMomentumValues& x) { CalcMomentumEnergy(x.m, x.v, x.P, x.Ev); });
}
[[gnu::noinline]] void CallVelocity(MomentumWindow& w) {
    Calculate(w, [](TMomentumValues& x) { CalcVelocity(x.m, x.P, x.v); });
}
[[gnu::noinline]] void CallMass(MomentumWindow& w) {
    Calculate(w, [](TMomentumValues& x) { CalcMass(x.P, x.v, x.m); });
}
[[gnu::noinline]] void CallEnergyFromMomentum(MomentumWindow& w) {
    Calculate(w, [](TMomentumValues& x) { CalcEnergyFromMomentum(x.P, x.v, x.Ev); });
}

template <class Window, void (*Button)(Window&)> void BM_Command(benchmark::State& state) {
    Window window;
    for (auto _ : state)
        Button(window);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Command<ConeWindow, CallConeVolume>)->Name("Command/ConeVolume");
BENCHMARK(BM_Command<ConeWindow, CallConeSurface>)->Name("Command/ConeSurface");
BENCHMARK(BM_Command<ConeWindow, CallConeBaseArea>)->Name("Command/ConeBaseArea");
BENCHMARK(BM_Command<ConeWindow, CallConeLateralArea>)->Name("Command/ConeLateralArea");
BENCHMARK(BM_Command<ConeWindow, CallConeHeight>)->Name("Command/ConeHeight");
BENCHMARK(BM_Command<ConeWindow, CallConeRadius>)->Name("Command/ConeRadius");
BENCHMARK(BM_Command<ParticleWindow, CallParticleAdd>)->Name("Command/ParticleAdd");
BENCHMARK(BM_Command<ParticleWindow, CallParticleSubtract>)->Name("Command/ParticleSubtract");
BENCHMARK(BM_Command<ParticleWindow, CallParticleCopy>)->Name("Command/ParticleCopy");
BENCHMARK(BM_Command<LatticeWindow, CallLatticeReport>)->Name("Command/LatticeReport");
BENCHMARK(BM_Command<TwoBallWindow, CallCollision>)->Name("Command/Collision");
BENCHMARK(BM_Command<MomentumWindow, CallMomentumEnergy>)->Name("Command/MomentumEnergy");
BENCHMARK(BM_Command<MomentumWindow, CallVelocity>)->Name("Command/Velocity");
BENCHMARK(BM_Command<MomentumWindow, CallMass>)->Name("Command/Mass");
BENCHMARK(BM_Command<MomentumWindow, CallEnergyFromMomentum>)->Name("Command/EnergyFromMomentum");

} // namespace
