// Every button of the five calculator windows as its model call chain, without Qt: the
// window's edit texts read with StrToFloat and stored, the formula, the values written
// back with FloatToStr; the lattice button with its 73-line report, the particle copy
// button with the listing it hands to the clipboard. Each command repeats on the texts
// the previous run showed, as a user pressing the button again would.
//
// Each command is a separate non-inlined function, so that an instruction count per
// call can be read from callgrind (see count-instructions.sh).
#include "cone/ConeValues.h"
#include "lattice/CubeLattice.h"
#include "mechanics/Uyundongxue.h"
#include "particle4d/Ud4num.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/NumberText.h"
#include "shell/number/TextLines.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

void Read(const std::string& text, double& value) {
    value = Store(StrToFloat(text));
}

void Show(std::string& text, double value) {
    text = FloatToStr(value);
}

// An edit's text and the value bound to it, as the windows state them.
struct Field {
    std::string* text;
    double* value;
};

template <std::size_t N> void ReadAll(const std::array<Field, N>& fields) {
    for (const Field& field : fields)
        Read(*field.text, *field.value);
}

template <std::size_t N> void ShowAll(const std::array<Field, N>& fields) {
    for (const Field& field : fields)
        Show(*field.text, *field.value);
}

// The edits of each window with typical texts, its values, ReadFields and ShowFields.
struct ConeWindow {
    std::string angle = "360", h = "4", r = "3", s = "7.58447559174816", v = "1.0471975511966",
                s1 = "4.44288293815837", sDi = "3.14159265358979";
    TConeValues values;

    std::array<Field, 7> Fields() {
        return {{{&angle, &values.Angle},
                 {&h, &values.H},
                 {&r, &values.R},
                 {&s, &values.S},
                 {&v, &values.V},
                 {&s1, &values.S1},
                 {&sDi, &values.SDi}}};
    }
    void ReadFields() { ReadAll(Fields()); }
    void ShowFields() { ShowAll(Fields()); }
    void Command(void (*formula)(TConeValues&)) {
        ReadFields();
        formula(values);
        ShowFields();
    }
};

struct ParticleWindow {
    std::string texts[15] = {"1.5", "2.5",  "3.5", "4.5", "5.5", "0.25", "-1.75", "1E-3",
                             "12",  "0.75", "0",   "0",   "0",   "0",    "0"};
    TD4Num num1, num2, numResult;
    TStringList clipboardLines;

    // Particle 1, particle 2, the result; each x, y, z, t, m.
    std::array<Field, 15> Fields() {
        std::array<Field, 15> fields;
        TD4Num* particles[] = {&num1, &num2, &numResult};
        for (int p = 0; p < 3; ++p) {
            TD4Num& n = *particles[p];
            double* components[] = {&n.x, &n.y, &n.z, &n.t, &n.m};
            for (int c = 0; c < 5; ++c)
                fields[p * 5 + c] = {&texts[p * 5 + c], components[c]};
        }
        return fields;
    }
    void ReadFields() { ReadAll(Fields()); }
    void ShowFields() { ShowAll(Fields()); }
};

struct LatticeWindow {
    std::string a = "0.001", b = "0.001", c = "0.001", m = "1E-8";
    TCubeLattice lattice;
    TStringList memo;

    std::array<Field, 4> Fields() {
        return {{{&a, &lattice.a}, {&b, &lattice.b}, {&c, &lattice.c}, {&m, &lattice.M}}};
    }
    void ReadFields() { ReadAll(Fields()); }
    void ShowFields() { ShowAll(Fields()); }
};

struct TwoBallWindow {
    std::string m1 = "5.4", m2 = "3.1", v01 = "4.4", v02 = "21", v11, v12;
    double valueM1 = 0, valueM2 = 0, valueV01 = 0, valueV02 = 0, valueV11 = 0, valueV12 = 0;
};

struct MomentumWindow {
    std::string m = "8.1005", v = "7.1253", p = "57.7189", ev = "205.630787839523";
    double valueM = 0, valueV = 0, valueP = 0, valueEv = 0;

    std::array<Field, 4> Fields() {
        return {{{&m, &valueM}, {&v, &valueV}, {&p, &valueP}, {&ev, &valueEv}}};
    }
    void ReadFields() { ReadAll(Fields()); }
    void ShowFields() { ShowAll(Fields()); }
};

// ---- the buttons ------------------------------------------------------------------

[[gnu::noinline]] void CallConeVolume(ConeWindow& w) {
    w.Command(CalcVolume);
}
[[gnu::noinline]] void CallConeSurface(ConeWindow& w) {
    w.Command(CalcSurface);
}
[[gnu::noinline]] void CallConeBaseArea(ConeWindow& w) {
    w.Command(CalcBaseArea);
}
[[gnu::noinline]] void CallConeLateralArea(ConeWindow& w) {
    w.Command(CalcLateralArea);
}
[[gnu::noinline]] void CallConeHeight(ConeWindow& w) {
    w.Command(CalcHeight);
}
[[gnu::noinline]] void CallConeRadius(ConeWindow& w) {
    w.Command(CalcRadius);
}

[[gnu::noinline]] void CallParticleAdd(ParticleWindow& w) {
    w.ReadFields();
    w.numResult = w.num1 + w.num2;
    w.ShowFields();
}
[[gnu::noinline]] void CallParticleSubtract(ParticleWindow& w) {
    w.ReadFields();
    w.numResult = w.num1 - w.num2;
    w.ShowFields();
}
[[gnu::noinline]] void CallParticleCopy(ParticleWindow& w) {
    w.numResult.ListLines(&w.clipboardLines);
    benchmark::DoNotOptimize(w.clipboardLines.Text());
}

[[gnu::noinline]] void CallLatticeReport(LatticeWindow& w) {
    w.ReadFields();
    w.memo.Clear();
    w.lattice.ResetNodes();
    w.lattice.CalcLattice(w.memo);
    w.ShowFields();
}

[[gnu::noinline]] void CallCollision(TwoBallWindow& w) {
    Read(w.m1, w.valueM1);
    Read(w.m2, w.valueM2);
    Read(w.v01, w.valueV01);
    Read(w.v02, w.valueV02);
    CalcCollision(w.valueM1, w.valueM2, w.valueV01, w.valueV02, w.valueV11, w.valueV12);
    Show(w.v11, w.valueV11);
    Show(w.v12, w.valueV12);
}

[[gnu::noinline]] void CallMomentumEnergy(MomentumWindow& w) {
    w.ReadFields();
    CalcMomentumEnergy(w.valueM, w.valueV, w.valueP, w.valueEv);
    w.ShowFields();
}
[[gnu::noinline]] void CallVelocity(MomentumWindow& w) {
    w.ReadFields();
    CalcVelocity(w.valueM, w.valueP, w.valueV);
    w.ShowFields();
}
[[gnu::noinline]] void CallMass(MomentumWindow& w) {
    w.ReadFields();
    CalcMass(w.valueP, w.valueV, w.valueM);
    w.ShowFields();
}
[[gnu::noinline]] void CallEnergyFromMomentum(MomentumWindow& w) {
    w.ReadFields();
    CalcEnergyFromMomentum(w.valueP, w.valueV, w.valueEv);
    w.ShowFields();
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
