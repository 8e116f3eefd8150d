#pragma once

// Routes by name: a signal of a sender's class connected, by member pointer,
// to the receiver's method of the same name when the signal's parameters fit
// the method, which the compiler checks for each pair:
// - the signal's parameters are the method's first ones, of the same types
//   (a const reference and a copy alike), the method's others taking their
//   defaults: openPlayerInfoScreen(bool) reaches the window's
//   openPlayerInfoScreen(bool hist, bool retired = false);
// - a signal longer than the method reaches it when its further parameters
//   have defaults: the method gets the leading arguments;
// - a name the sender declares in several forms connects each form that is
//   one of the method's;
// - a name shared by chance with parameters of other types, or a slot of the
//   sender's own that bears the name, connects nothing.
// RIMEHOLT_ROUTE(name, receiver, calls) is a statement inside a function
// template of the sender's class `Sender` with the sender `sender`; the
// namespace `calls` holds RIMEHOLT_ROUTE_CALL(name) for each name routed.
#include <QMetaMethod>
#include <QObject>
#include <tuple>
#include <type_traits>
#include <utility>

namespace SignalRoutes
{
// The parameters of a member function as signals and slots compare them.
template <class Member> struct Parameters
{
    static constexpr bool kMethod = false;
};
template <class C, class R, class... A> struct Parameters<R (C::*)(A...)>
{
    static constexpr bool kMethod = true;
    using Types = std::tuple<std::remove_cvref_t<A>...>;
};

// The first `count` types of a tuple.
template <std::size_t Count, class Tuple> struct Head
{
    template <std::size_t... I>
    static std::tuple<std::tuple_element_t<I, Tuple>...> Of(std::index_sequence<I...>);
    using Types = decltype(Of(std::make_index_sequence<Count>{}));
};

// A callable `call(object, args...)` with the argument types of a tuple.
template <class Call, class Object, class Tuple> struct Takes;
template <class Call, class Object, class... A> struct Takes<Call, Object, std::tuple<A...>>
{
    static constexpr bool kValue = std::is_invocable_v<Call, Object*, A&...>;
};

// The length of the longest form that the signal and the method share: the
// same leading types, and both can be called with just those (their further
// parameters have defaults); -1 when none.
template <class Signal, class Method, class Call, class Sender, class Receiver, int Count>
constexpr int SharedForm()
{
    if constexpr (Count < 0)
        return -1;
    else
    {
        using S = typename Parameters<Signal>::Types;
        using M = typename Parameters<Method>::Types;
        constexpr std::size_t kSignal = std::tuple_size_v<S>;
        if constexpr (Count <= std::tuple_size_v<M>)
        {
            using Leading = typename Head<Count, S>::Types;
            if constexpr (std::is_same_v<Leading, typename Head<Count, M>::Types> &&
                          Takes<Call, Receiver, Leading>::kValue &&
                          (Count == kSignal || Takes<Call, Sender, Leading>::kValue))
                return Count;
        }
        return SharedForm<Signal, Method, Call, Sender, Receiver, Count - 1>();
    }
}

// The receiver's method called with a signal's first `Count` arguments. It
// depends on the receiver, the name and the signal's parameters alone, so
// that the screens whose signals share them share its code.
template <class Receiver, class Call, int Count, class... A> struct Forward
{
    Receiver* receiver;
    void operator()(A... arguments) const
    {
        auto all = std::forward_as_tuple(arguments...);
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            Call{}(receiver, std::get<I>(all)...);
        }
        (std::make_index_sequence<Count>{});
    }
};

// Connects the signal to the receiver's method with the signal's first
// `Count` arguments.
template <int Count, class Call, class Sender, class Signal, class Receiver, class... A>
void Link(Sender* sender, Signal signal, Receiver* receiver, std::tuple<A...>*)
{
    QObject::connect(sender, signal, receiver, Forward<Receiver, Call, Count, A...>{receiver});
}

// The route of one signal to one receiver's method. True when the signal
// fits the method (and is connected) or when the member is no signal at all
// (a slot of the screen's own that happens to bear the name).
template <class Method, class Call, class Sender, class Signal, class Receiver>
bool Route(Sender* sender, Signal signal, Receiver* receiver)
{
    if constexpr (!Parameters<Signal>::kMethod || !Parameters<Method>::kMethod)
        return false;
    else
    {
        constexpr int kShared =
            SharedForm<Signal, Method, Call, Sender, Receiver,
                       static_cast<int>(std::tuple_size_v<typename Parameters<Signal>::Types>)>();
        if constexpr (kShared < 0)
            return false;
        else
        {
            if (!QMetaMethod::fromSignal(signal).isValid())
                return true;
            Link<kShared, Call>(sender, signal, receiver,
                                static_cast<typename Parameters<Signal>::Types*>(nullptr));
            return true;
        }
    }
}

// The sender's form of a name declared several times that has the method's
// first `Count` parameters.
template <class Sender, class Method, std::size_t Count> struct Form;
template <class Sender, class C, class R, class... A, std::size_t Count>
struct Form<Sender, R (C::*)(A...), Count>
{
    template <std::size_t... I>
    static void (Sender::*Of(std::index_sequence<I...>))(std::tuple_element_t<I, std::tuple<A...>>...);
    using Type = decltype(Of(std::make_index_sequence<Count>{}));
};

// The number of parameters of a member function.
template <class Member> struct Arity
{
    static constexpr std::size_t kValue = std::tuple_size_v<typename Parameters<Member>::Types>;
};
} // namespace SignalRoutes

// The call by name of a method `name`, a sender's signal or a receiver's
// method alike; defined once per name at namespace scope, before the routes
// that use it.
#define RIMEHOLT_ROUTE_CALL(name)                                                                            \
    struct name                                                                                              \
    {                                                                                                        \
        template <class T, class... A> auto operator()(T* t, A&... a) const -> decltype(t->name(a...))       \
        {                                                                                                    \
            return t->name(a...);                                                                            \
        }                                                                                                    \
    };

// The form of an overloaded name on the sender that has the method's first
// `count` parameters, when the sender declares it.
#define RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, count)                                                 \
    if constexpr (count <= SignalRoutes::Arity<Method>::kValue)                                              \
    {                                                                                                        \
        using F = typename SignalRoutes::Form<Sender, Method, count>::Type;                                  \
        if constexpr (requires { static_cast<F>(&Sender::name); })                                           \
            SignalRoutes::Route<Method, calls::name>(sender, static_cast<F>(&Sender::name), receiver);       \
    }

// One route, a statement: the sender's signal `name` to the receiver's method
// `name` when it fits, through the call `calls::name`; a name the sender
// declares in several forms, each form that is one of the method's.
#define RIMEHOLT_ROUTE(name, receiver, calls)                                                                \
    if constexpr (requires { &Sender::name; })                                                               \
        SignalRoutes::Route<decltype(&std::remove_pointer_t<decltype(receiver)>::name), calls::name>(        \
            sender, &Sender::name, receiver);                                                                \
    else                                                                                                     \
    {                                                                                                        \
        using Method = decltype(&std::remove_pointer_t<decltype(receiver)>::name);                           \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 0)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 1)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 2)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 3)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 4)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 5)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 6)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 7)                                                     \
        RIMEHOLT_OVERLOAD_FORM(name, receiver, calls, 8)                                                     \
    }
