// Linux: a block of data files read through one io_uring. Each round opens,
// checks, reads and closes up to kRoundFiles files; the opens, the reads and
// the closes of a round each go to the kernel in one submission, the file
// type and the shared lock are asked file by file. The steps are those of
// ReadDataFile: open without blocking, refuse what is not a regular file,
// take the shared lock without waiting, read the image, close.
#include <fcntl.h>
#include <liburing.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "persistence/data_file_block.h"

namespace wendrel {

namespace {

// Files per round; a round never has more than one operation per file in
// the queue at a time.
constexpr unsigned kRoundFiles = 32;
constexpr unsigned kQueueEntries = kRoundFiles;
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
// Submissions the kernel may refuse in a row (it is short of memory) before
// the ring is given up.
constexpr int kSubmitAttempts = 100;

}  // namespace

struct DataFileBlock::Ring {
  io_uring ring{};
  bool ready = false;

  Ring() {
    if (io_uring_queue_init(kQueueEntries, &ring, 0) != 0) return;
    ready = true;
    // Every operation a round uses must be there (Linux 5.6 and later).
    io_uring_probe* probe = io_uring_get_probe_ring(&ring);
    const bool supported = probe != nullptr && io_uring_opcode_supported(probe, IORING_OP_OPENAT) &&
                           io_uring_opcode_supported(probe, IORING_OP_READ) &&
                           io_uring_opcode_supported(probe, IORING_OP_CLOSE);
    if (probe != nullptr) io_uring_free_probe(probe);
    if (!supported) {
      io_uring_queue_exit(&ring);
      ready = false;
    }
  }
  ~Ring() {
    if (ready) io_uring_queue_exit(&ring);
  }
  Ring(const Ring&) = delete;
  Ring& operator=(const Ring&) = delete;

  // Submits the `queued` operations prepared since the last call and hands
  // each completion (its file and result) to `done`. False when the ring
  // fails before every operation is done: the ring is then not used again.
  bool Run(unsigned queued, const std::function<void(std::size_t, int)>& done) {
    unsigned submitted = 0;
    unsigned completed = 0;
    int refused = 0;
    while (completed < queued) {
      if (submitted < queued) {
        const int r = io_uring_submit(&ring);
        if (r > 0) {
          submitted += static_cast<unsigned>(r);
        } else if (r != -EINTR && ++refused > kSubmitAttempts && completed == submitted) {
          return false;
        }
      }
      if (completed == submitted) continue;
      io_uring_cqe* cqe = nullptr;
      const int w = io_uring_wait_cqe(&ring, &cqe);
      if (w == -EINTR) continue;
      if (w < 0) return false;
      done(static_cast<std::size_t>(io_uring_cqe_get_data64(cqe)), cqe->res);
      io_uring_cqe_seen(&ring, cqe);
      ++completed;
    }
    return true;
  }

  io_uring_sqe* Next(std::size_t file) {
    io_uring_sqe* sqe = io_uring_get_sqe(&ring);
    if (sqe != nullptr) io_uring_sqe_set_data64(sqe, file);
    return sqe;
  }
};

DataFileBlock::DataFileBlock() {
  auto ring = std::make_unique<Ring>();
  if (ring->ready) ring_ = std::move(ring);
}

DataFileBlock::~DataFileBlock() = default;

void DataFileBlock::Read(const std::vector<const std::string*>& paths, std::size_t bytes) {
  taken_.assign(paths.size(), false);
  if (!ring_ || bytes == 0) return;
  bytes_ = std::min(bytes, kDataFileSize);
  if (images_.size() < paths.size()) images_.resize(paths.size());

  for (std::size_t first = 0; first < paths.size(); first += kRoundFiles) {
    const std::size_t end = std::min(paths.size(), first + kRoundFiles);
    int fds[kRoundFiles];
    bool readable[kRoundFiles];
    std::fill(std::begin(fds), std::end(fds), -1);
    std::fill(std::begin(readable), std::end(readable), false);
    auto slot = [first](std::size_t k) { return k - first; };

    // Open.
    unsigned queued = 0;
    for (std::size_t k = first; k < end; ++k) {
      if (paths[k] == nullptr || paths[k]->empty()) continue;
      io_uring_prep_openat(ring_->Next(k), AT_FDCWD, paths[k]->c_str(), kOpenFlags, 0);
      ++queued;
    }
    bool ok = ring_->Run(queued, [&](std::size_t k, int res) { fds[slot(k)] = res >= 0 ? res : -1; });

    // Only a regular file (a device or a pipe could feed bytes without
    // end), under the shared lock, held until the close: a file another
    // program holds exclusively is left to ReadDataFile, which says so. Both
    // are asked file by file: io_uring's statx always goes to a kernel worker
    // thread, which costs more than the system call, and flock has no
    // io_uring operation.
    for (std::size_t k = first; k < end && ok; ++k) {
      const int fd = fds[slot(k)];
      if (fd < 0) continue;
      struct stat status {};
      if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) continue;
      int r;
      do {
        r = ::flock(fd, LOCK_SH | LOCK_NB);
      } while (r != 0 && errno == EINTR);
      readable[slot(k)] = r == 0;
    }

    // What is asked for in one read; a shorter file is left to ReadDataFile.
    queued = 0;
    for (std::size_t k = first; k < end && ok; ++k) {
      if (!readable[slot(k)]) continue;
      io_uring_prep_read(ring_->Next(k), fds[slot(k)], images_[k].data(), static_cast<unsigned>(bytes_), 0);
      ++queued;
    }
    ok = ok && ring_->Run(queued, [&](std::size_t k, int res) {
      taken_[k] = res == static_cast<int>(bytes_);
    });

    if (ok) {
      queued = 0;
      for (std::size_t k = first; k < end; ++k) {
        if (fds[slot(k)] < 0) continue;
        io_uring_prep_close(ring_->Next(k), fds[slot(k)]);
        ++queued;
      }
      // A failed close leaves nothing to close again: the number may already
      // belong to a file another thread has opened since.
      ok = ring_->Run(queued, [](std::size_t, int) {});
    } else {
      for (std::size_t k = first; k < end; ++k) {
        if (fds[slot(k)] >= 0) ::close(fds[slot(k)]);
      }
    }
    if (!ok) {
      // What the ring read is not trusted; the rest of the batch, and every
      // later one, is read by ReadDataFile. images_ is never resized again,
      // so a read the kernel still finishes lands in memory of this object.
      std::fill(taken_.begin(), taken_.end(), false);
      ring_.reset();
      return;
    }
  }
}

bool DataFileBlock::Take(std::size_t k, Worksheet& ws) const {
  if (k >= taken_.size() || !taken_[k]) return false;
  DecodeDataImage(images_[k].data(), bytes_, ws);
  return true;
}

}  // namespace wendrel
