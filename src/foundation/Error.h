#pragma once

#include <stdexcept>

namespace dve {

/// The base of everything that the runtime throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value is not of the type that its use asks for.
class TypeError : public Error {
public:
    using Error::Error;
};

/// A name leads to no member or class, or the member refuses the access.
class ReferenceError : public Error {
public:
    using Error::Error;
};

/// An index or size is out of bounds.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A function was called with too few or too many arguments.
class ArgumentCountError : public Error {
public:
    using Error::Error;
};

/// Text or bytes are not in the format that they should have.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A fault that has been said already, where it lies: it ends the step that it happens in, and whoever
/// catches it says nothing more.
class ReportedError : public Error {
public:
    using Error::Error;
};

} // namespace dve
