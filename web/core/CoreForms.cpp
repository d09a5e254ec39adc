#include "web/core/CoreForms.h"

#include "cone/ConeCommands.h"
#include "cone/ConeFields.h"
#include "mechanics/MomentumCommands.h"
#include "mechanics/TwoBallCommands.h"
#include "shell/number/Arithmetic.h"
#include "web/core/FieldForm.h"
#include "web/core/LatticeForm.h"
#include "web/core/ParticleForm.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace {

using TForms = std::map<std::string, std::unique_ptr<TWebForm>, std::less<>>;

// The forms, made at the first use, with the arithmetic environment the desktop sets at
// its start.
TForms& Forms() {
    static TForms forms = [] {
        SetArithmeticEnvironment();
        TForms made;
        made.emplace(kConeForm, std::make_unique<TCommandForm<TConeValues>>(kConeForm, kConeFields,
                                                                            kConeCommands));
        made.emplace(kParticleForm, std::make_unique<TParticleForm>());
        made.emplace(kLatticeForm, std::make_unique<TLatticeForm>());
        made.emplace(kTwoBallForm,
                     std::make_unique<TCommandForm<TTwoBallValues>>(
                         kTwoBallForm, kTwoBallInputs, kTwoBallResults, kTwoBallCommands));
        made.emplace(kMomentumForm, std::make_unique<TCommandForm<TMomentumValues>>(
                                        kMomentumForm, kMomentumFields, kMomentumCommands));
        return made;
    }();
    return forms;
}

TWebForm& FormNamed(const std::string& form) {
    const auto found = Forms().find(form);
    if (found == Forms().end())
        throw std::invalid_argument("The core knows no form \"" + form + "\"");
    return *found->second;
}

// The square root's own box while a command runs: the math library's message as it is,
// with the executable's file name as caption, and the command goes on. The first box of a
// press is the one it shows; no command reaches a second.
class TSqrtDomainBox {
public:
    explicit TSqrtDomainBox(TFormResult& result)
        : previous_(SetSqrtDomainErrorHandler([&result](const char* message) {
              if (!result.box)
                  result.box = TMessageBox{message, std::string(VELQORN_PROGRAM_NAME),
                                           TMessageBox::Kind::Error};
          })) {}
    ~TSqrtDomainBox() { SetSqrtDomainErrorHandler(std::move(previous_)); }
    TSqrtDomainBox(const TSqrtDomainBox&) = delete;
    TSqrtDomainBox& operator=(const TSqrtDomainBox&) = delete;

private:
    SqrtDomainErrorHandler previous_;
};

} // namespace

std::vector<std::string> FormButtons(const std::string& form) {
    return FormNamed(form).Buttons();
}

TFormResult RunForm(const std::string& form, const std::string& button, const TFormState& state) {
    TWebForm& named = FormNamed(form);
    TFormResult result;
    const TSqrtDomainBox domainBox(result);
    if (!named.Run(button, state, result))
        throw std::invalid_argument("The form " + form + " has no command button \"" + button +
                                    "\"");
    return result;
}

TFormResult ShowForm(const std::string& form, const TFormState& state) {
    TWebForm& named = FormNamed(form);
    TFormResult result;
    named.Show(state, result);
    return result;
}
