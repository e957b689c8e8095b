#include "platform/on_demand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct LoadFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message's start, then the loader's own reason, which names what it could not find.
void expectFailure(platform::OnDemandLibrary<LoadFailed>& library, const char* function,
                   const std::string& named) {
    try {
        (void)library.entry<double(double)>(function);
        ADD_FAILURE() << "no error for " << function;
    } catch (const LoadFailed& failure) {
        const std::string message = failure.what();
        EXPECT_EQ(message.rfind("the test library could not be loaded: ", 0), 0u) << message;
        EXPECT_NE(message.find(named), std::string::npos) << message;
    }
}

TEST(OnDemandLibrary, PassesOnTheFunctionsOfTheLibraryLoadedAtTheFirstCall) {
    platform::OnDemandLibrary<LoadFailed> libm("libm.so.6", "the test library could not be loaded: ");
    EXPECT_EQ(libm.entry<double(double)>("cos")(0.0), 1.0);
    EXPECT_EQ(libm.entry<double(double, double)>("pow")(2.0, 10.0), 1024.0);
    // A function the library lacks fails alone; the library stays loaded for the others.
    expectFailure(libm, "no_such_function_in_libm", "no_such_function_in_libm");
    EXPECT_EQ(libm.entry<double(double)>("sqrt")(81.0), 9.0);
}

TEST(OnDemandLibrary, ALibraryThatCannotBeLoadedFailsEveryCallWithTheLoadersReason) {
    platform::OnDemandLibrary<LoadFailed> missing("libkestrova_absent.so.9",
                                                  "the test library could not be loaded: ");
    // Tried once; every later call gives the same reason rather than an empty one.
    expectFailure(missing, "cos", "libkestrova_absent.so.9");
    expectFailure(missing, "sqrt", "libkestrova_absent.so.9");
}

}  // namespace
