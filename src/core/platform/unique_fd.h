#pragma once

#include <unistd.h>

#include <utility>

// Owns a file descriptor and closes it once. close() is never repeated after
// EINTR: on Linux the descriptor is gone either way.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : descriptor(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : descriptor(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return descriptor; }
    bool isValid() const { return descriptor >= 0; }
    int release() { return std::exchange(descriptor, -1); }
    void reset(int fd = -1)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = fd;
    }

private:
    int descriptor = -1;
};
