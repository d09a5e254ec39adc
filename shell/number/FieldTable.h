#pragma once
// A window's edits bound to its model's values, stated once and without Qt: a table of
// fields, each naming its edit (the edit's objectName) and the value it stands for, in
// the fixed order in which the window reads and shows them. The Qt binding
// (shell/binding/FieldBinding.h) reads the edits through it; the benchmark and the model
// tests read plain strings through the same table.
//
// ReadFieldTexts converts the text of each field with StrToFloat and stores it, rounded
// to double, into its value at once, before the next field's text is taken: the first text
// that is not a number (EConvertError) or lies beyond the double range (EOverflow) stops
// the reading, and it and the values after it keep their previous numbers.
// ShowFieldTexts hands each value's FloatToStr text on, in the same order; it throws
// nothing of its own.

#include "shell/number/Arithmetic.h"
#include "shell/number/NumberText.h"

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

template <class Model> struct TField {
    const char* edit;               // the objectName of the edit
    double& (*value)(Model& model); // the value in the model; see Member
};

template <class Model> using TFieldTable = std::span<const TField<Model>>;

template <class MemberPointer> struct TMemberOwner;
template <class Owner, class Value> struct TMemberOwner<Value Owner::*> { using Type = Owner; };
template <auto MemberPointer> using OwnerOf = typename TMemberOwner<decltype(MemberPointer)>::Type;

// A member of the model as a field's value: Member<&TCubeLattice::a>; or a member of one
// of its members: Member<&TParticleValues::Num1, &TD4Num::x>.
template <auto Value> double& Member(OwnerOf<Value>& model) {
    return model.*Value;
}
template <auto Part, auto Value> double& Member(OwnerOf<Part>& model) {
    return (model.*Part).*Value;
}

// Reads textOf(i), the text of the i-th field, into the model, field by field in order.
template <class Model, class TextOf>
void ReadFieldTexts(TFieldTable<std::type_identity_t<Model>> table, Model& model, TextOf&& textOf) {
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i].value(model) = Store(StrToFloat(textOf(i)));
}

// Hands setText(i, text) the text of the i-th field's value, field by field in order.
template <class Model, class SetText>
void ShowFieldTexts(TFieldTable<std::type_identity_t<Model>> table, Model& model,
                    SetText&& setText) {
    for (std::size_t i = 0; i < table.size(); ++i)
        setText(i, FloatToStr(table[i].value(model)));
}
