#pragma once

#include <string>
#include <vector>

namespace starpath {

// Named texts in order, for the query of an address or the body of a POST. A name may occur twice. Names
// and values are held as they were given, so no character in them can pass for a separator.
class Form {
 public:
  struct Field {
    Field(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Field(std::string name, int64_t value) : Field(std::move(name), std::to_string(value)) {}

    std::string name;
    std::string value;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields) : fields_(fields) {}

  Form& Add(const Form& more);
  const std::vector<Field>& Fields() const { return fields_; }

  // "a=1&b=2", as it is signed.
  std::string Text() const;
  // The same with names and values percent-encoded, as it is sent.
  std::string Encoded() const;

 private:
  std::vector<Field> fields_;
};

}  // namespace starpath
