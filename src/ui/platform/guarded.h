#pragma once

#include "core/platform/convert_error.h"
#include "ui/platform/chronella_application.h"

#include <exception>
#include <functional>
#include <type_traits>

// Runs a handler and shows an error it raises in the program's error box,
// so that no exception crosses Qt's signal dispatch. Every handler the
// windows connect goes through it; ChronellaApplication::notify is the last net.
template <typename Handler, typename... Args>
void RunGuarded(Handler&& handler, Args&&... args)
{
    try {
        std::invoke(std::forward<Handler>(handler), std::forward<Args>(args)...);
    } catch (const ConvertError& error) {
        ShowUnexpectedError(error.message());
    } catch (const std::exception& error) {
        ShowUnexpectedError(QString::fromUtf8(error.what()));
    }
}

// A slot for connect(): the member function of object, given the signal's
// arguments when it takes them (clicked(bool) to a handler without one, say).
template <typename Object, typename Member>
auto Guarded(Object* object, Member member)
{
    return [object, member](auto&&... args) {
        if constexpr (std::is_invocable_v<Member, Object*, decltype(args)...>)
            RunGuarded(member, object, std::forward<decltype(args)>(args)...);
        else
            RunGuarded(member, object);
    };
}

// The same for a lambda or other callable.
template <typename Function>
auto Guarded(Function function)
{
    return [function](auto&&... args) {
        if constexpr (std::is_invocable_v<Function, decltype(args)...>)
            RunGuarded(function, std::forward<decltype(args)>(args)...);
        else
            RunGuarded(function);
    };
}
