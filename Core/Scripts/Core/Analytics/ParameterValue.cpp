/*
 * Turns a parameter of whichever type is held into text by visiting the variant with one overload
 * per alternative.
 */
#include "Core/Scripts/Core/Analytics/ParameterValue.h"

#include "Platform/Engine/TextForm.h"

namespace QVR::Core::Analytics {

namespace {

// A type added to Storage needs its own overload here, or an implicit conversion may pick another
// one's text form.
struct TextOf {
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(int value) const { return Engine::TextForm::Int(value); }
    std::string operator()(double value) const { return Engine::TextForm::Double(value); }
    std::string operator()(float value) const { return Engine::TextForm::Float(value); }
    std::string operator()(bool value) const { return Engine::TextForm::Bool(value); }
    std::string operator()(const EnumValue& value) const { return value.name; }
};

} // namespace

std::string ParameterValue::ToText() const { return std::visit(TextOf{}, value_); }

} // namespace QVR::Core::Analytics
