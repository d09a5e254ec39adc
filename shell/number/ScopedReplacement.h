#pragma once
// Puts a replaceable service back at the end of a scope. Every replaceable service (the
// square root's domain error handler, the document opener, the message-box presenter) has
// one shape: a setter that takes the new service and returns the one it replaces.
// ScopedReplacement calls the setter with the replacement when it is made and, when it
// ends, with what the setter gave back, so a failing assertion or a throw cannot leave the
// replacement behind. Qt-free: the number tests and the forms exporter use it alike.

#include <type_traits>
#include <utility>

template <typename Service> class ScopedReplacement {
public:
    ScopedReplacement(Service (*set)(Service), std::type_identity_t<Service> replacement)
        : set_(set), previous_(set(std::move(replacement))) {}
    ~ScopedReplacement() { set_(std::move(previous_)); }

    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    Service (*set_)(Service);
    Service previous_;
};
