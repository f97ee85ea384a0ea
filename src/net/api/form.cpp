#include "net/api/form.h"

#include "engine/http/http.h"

namespace starpath {
namespace {

std::string Join(const std::vector<Form::Field>& fields, auto write) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += '&';
    text += write(name) + '=' + write(value);
  }
  return text;
}

}  // namespace

Form& Form::Add(const Form& more) {
  fields_.insert(fields_.end(), more.fields_.begin(), more.fields_.end());
  return *this;
}

std::string Form::Text() const {
  return Join(fields_, std::identity());
}

std::string Form::Encoded() const {
  return Join(fields_, Http::Escape);
}

}  // namespace starpath
