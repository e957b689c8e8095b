#pragma once

#include <dlfcn.h>

#include <mutex>
#include <string>

// A shared library loaded the first time one of its functions is asked for (dlopen of its soname,
// once a process), for the files that pass a library's calls on to it so that the program does not
// map the library, and the libraries under it, at start. A library that cannot be loaded, or lacks
// a function, throws `Error` with the library's message followed by the loader's reason, at every
// call that asks for a function of it.
namespace platform {

template <typename Error>
class OnDemandLibrary {
  public:
    // `soname` is what dlopen is given; `failure` starts each error's message, e.g. "the printing
    // library could not be loaded: ".
    OnDemandLibrary(const char* soname, const char* failure) : m_soname(soname), m_failure(failure) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The library's function `name`, as a pointer of the function's own type.
    template <typename Function>
    Function* entry(const char* name) {
        void* found = dlsym(handle(), name);
        if (!found) throw Error(m_failure + std::string(dlerror()));
        return reinterpret_cast<Function*>(found);
    }

  private:
    void* handle() {
        std::call_once(m_once, [this] {
            m_handle = dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
            if (!m_handle) m_reason = dlerror();
        });
        if (!m_handle) throw Error(m_failure + m_reason);
        return m_handle;
    }

    const char* m_soname;
    std::string m_failure;
    std::once_flag m_once;
    void* m_handle = nullptr;
    std::string m_reason;
};

}  // namespace platform
