// A small test harness for the grid's tests under Wine. GoogleTest needs
// std::mutex, which the win32-threads MinGW runtime lacks, so the few macros
// the tests use are here, with the same names and the same streaming of
// messages: TEST, EXPECT_TRUE/FALSE/EQ/GT/LE, ASSERT_TRUE, ADD_FAILURE,
// SCOPED_TRACE. A failed ASSERT_TRUE leaves the test; a thrown exception fails
// it. The program's exit code is the number of failed tests (0: all passed).
// An argument limits the run to tests whose name contains it.
#pragma once

#include <windows.h>

#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace gridcheck {

// The name is kept as a pointer, so it must outlive the run; TEST passes a string literal.
struct TestCase {
    const char* name;
    void (*run)();
};

// A function-local static is built on first use, so a Registrar running during static
// initialisation finds the list ready, whatever the order of the translation units.
inline std::vector<TestCase>& Tests() {
    static std::vector<TestCase> tests;
    return tests;
}

// The texts of the SCOPED_TRACEs now in force, outermost first. Trace pushes and pops them, and
// Failure copies them into its report.
inline std::vector<std::string>& Traces() {
    static std::vector<std::string> traces;
    return traces;
}

// Failed checks of the running test: RunAll sets it to 0 before each test, and the Failure
// destructor and the exception handlers in RunAll raise it.
inline int& FailuresInTest() {
    static int failures = 0;
    return failures;
}

struct Registrar {
    Registrar(const char* name, void (*run)()) { Tests().push_back({name, run}); }
};

inline std::string Show(const std::wstring& w) {
    std::string s = "\"";
    for (wchar_t ch : w) {
        if (ch == L'\t') s += "\\t";
        else if (ch == L'\r') s += "\\r";
        else if (ch == L'\n') s += "\\n";
        else if (ch >= 32 && ch < 127) s += static_cast<char>(ch);
        else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(ch));
            s += buf;
        }
    }
    return s + "\"";
}
inline std::string Show(const std::string& s) { return "\"" + s + "\""; }
inline std::string Show(const char* s) { return Show(std::string(s)); }
inline std::string Show(bool b) { return b ? "true" : "false"; }
template <typename T>
std::string Show(const T& value) {
    // Strings and bools have their own overloads above, which win over this template. Pointers
    // such as window handles are printed as addresses.
    std::ostringstream out;
    if constexpr (std::is_pointer_v<T>)
        out << static_cast<const void*>(value);
    else
        out << value;
    return out.str();
}

// One failure report; printed when the statement that made it ends.
class Failure {
public:
    // The traces are copied now, while the Trace objects around the failed check are still alive.
    Failure(const char* file, int line, const std::string& what) {
        out_ << file << ":" << line << ": failed: " << what;
        for (const std::string& trace : Traces()) out_ << "\n    while: " << trace;
        out_ << "\n    ";
    }
    // The macros create a Failure as a temporary, which dies at the end of the full statement,
    // after the streamed message has been added. Flushing at once keeps the report even if the
    // test crashes later.
    ~Failure() {
        ++FailuresInTest();
        std::printf("%s\n", out_.str().c_str());
        std::fflush(stdout);
    }
    // A copy would count and print the same failure twice.
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;
    template <typename T>
    Failure& operator<<(const T& value) {
        // A narrow stream cannot take a std::wstring, so it goes through Show. Manipulators such
        // as std::hex work too, since a function can bind to the const reference.
        if constexpr (std::is_same_v<T, std::wstring>)
            out_ << Show(value);
        else
            out_ << value;
        return *this;
    }

private:
    std::ostringstream out_;
};

// Turns `return Voidify() = Failure(...) << message` into a void return.
struct Voidify {
    // Assignment binds less tightly than <<, so the whole message is streamed before this runs.
    // The void result is what lets ASSERT_TRUE return it, and so that macro fits only functions
    // returning void.
    void operator=(const Failure&) {}
};

struct Comparison {
    bool ok;
    std::string text;
};

// Taking both operands as arguments means each expression is evaluated once, though its value is
// both compared and shown. The text is built only when the comparison fails.
template <typename A, typename B, typename Op>
Comparison Compare(const A& a, const B& b, const char* aText, const char* bText, const char* opText, Op op) {
    if (op(a, b)) return {true, {}};
    return {false, std::string(aText) + " " + opText + " " + bText + "\n    left:  " + Show(a) + "\n    right: " +
                       Show(b)};
}

class Trace {
public:
    explicit Trace(std::string text) { Traces().push_back(std::move(text)); }
    ~Trace() { Traces().pop_back(); }
};

inline int RunAll(int argc, char** argv) {
    const std::string filter = argc > 1 ? argv[1] : "";
    int failed = 0;
    int ran = 0;
    for (const TestCase& test : Tests()) {
        if (!filter.empty() && std::string(test.name).find(filter) == std::string::npos) continue;
        ++ran;
        std::printf("[ RUN      ] %s\n", test.name);
        std::fflush(stdout);
        // Reset for each test, so the verdict below counts this test's failures alone.
        FailuresInTest() = 0;
        try {
            test.run();
        } catch (const std::exception& e) {
            std::printf("exception: %s\n", e.what());
            ++FailuresInTest();
        } catch (...) {
            std::printf("unknown exception\n");
            ++FailuresInTest();
        }
        Traces().clear();
        if (FailuresInTest() == 0) {
            std::printf("[       OK ] %s\n", test.name);
        } else {
            std::printf("[  FAILED  ] %s (%d failed checks)\n", test.name, FailuresInTest());
            ++failed;
        }
        std::fflush(stdout);
    }
    std::printf("%d tests run, %d passed, %d failed\n", ran, ran - failed, failed);
    // A filter that matches no test gives exit code 1, so a mistyped name does not pass for
    // success.
    return ran == 0 ? 1 : failed;
}

}  // namespace gridcheck

// Two steps are needed because ## pastes its operands unexpanded: the outer macro first turns
// __LINE__ into its number, giving for example gridcheck_trace_12.
#define GRIDCHECK_CAT2(a, b) a##b
#define GRIDCHECK_CAT(a, b) GRIDCHECK_CAT2(a, b)

// Declares the function, registers its address under "group.name", then opens the definition,
// whose body is the block written after the macro.
#define TEST(group, name)                                                                  \
    static void group##_##name();                                                          \
    static const ::gridcheck::Registrar group##_##name##_registrar(#group "." #name, &group##_##name); \
    static void group##_##name()

#define ADD_FAILURE() ::gridcheck::Failure(__FILE__, __LINE__, "explicit failure")

// The failing branch is left open at the end so that a message can be streamed after the macro;
// when the condition holds, the message is not even evaluated. The built-in else also keeps an
// else of the caller from attaching to this if.
#define EXPECT_TRUE(cond) \
    if (cond)             \
        ;                 \
    else                  \
        ::gridcheck::Failure(__FILE__, __LINE__, "expected true: " #cond)

#define EXPECT_FALSE(cond) \
    if (!(cond))           \
        ;                  \
    else                   \
        ::gridcheck::Failure(__FILE__, __LINE__, "expected false: " #cond)

#define ASSERT_TRUE(cond) \
    if (cond)             \
        ;                 \
    else                  \
        return ::gridcheck::Voidify() = ::gridcheck::Failure(__FILE__, __LINE__, "expected true: " #cond)

// The if statement's own variable is still in scope in its else branch, which is how the report
// gets at the text. op is an expression in x and y, the parameters of a generic lambda, so the two
// sides may differ in type.
#define GRIDCHECK_COMPARE(a, b, opText, op)                                                              \
    if (const ::gridcheck::Comparison gridcheck_c = ::gridcheck::Compare((a), (b), #a, #b, opText,        \
                                                                          [](const auto& x, const auto& y) { return op; }); \
        gridcheck_c.ok)                                                                                  \
        ;                                                                                                \
    else                                                                                                 \
        ::gridcheck::Failure(__FILE__, __LINE__, gridcheck_c.text)

#define EXPECT_EQ(a, b) GRIDCHECK_COMPARE(a, b, "==", x == y)
#define EXPECT_GT(a, b) GRIDCHECK_COMPARE(a, b, ">", x > y)
#define EXPECT_LE(a, b) GRIDCHECK_COMPARE(a, b, "<=", x <= y)

#define SCOPED_TRACE(text) const ::gridcheck::Trace GRIDCHECK_CAT(gridcheck_trace_, __LINE__)(text)

#define GRIDCHECK_MAIN() \
    int main(int argc, char** argv) { return ::gridcheck::RunAll(argc, argv); }
