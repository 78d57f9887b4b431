"""The build manifest: what each output was built from, so unchanged sources are skipped.

Each output is recorded with a key: a hash of its source's content and of everything else that
shapes it (the step's own code, shared libraries, fonts). Sources are re-hashed only when their
size or modification time changed, which keeps a no-change run to a few stat calls.
"""
import hashlib
import json
import os
import pathlib

MANIFEST_NAME = ".pipeline-manifest.json"
FORMAT = 1


def hash_bytes(*parts):
    h = hashlib.sha1()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


class Manifest:
    def __init__(self, out_dir):
        self.path = pathlib.Path(out_dir) / MANIFEST_NAME
        self.outputs = {}  # relative output path -> key
        self.stats = {}  # source path -> [mtime_ns, size, sha1]
        self.seen_stats = {}
        try:
            data = json.loads(self.path.read_text())
            if data.get("format") == FORMAT:
                self.outputs = data["outputs"]
                self.stats = data["stats"]
        except (OSError, ValueError, KeyError):
            pass  # no manifest or a broken one: everything is rebuilt

    def file_hash(self, path):
        """Content hash of a file, taken from the record when size and mtime still match."""
        key = str(path)
        if key in self.seen_stats:
            return self.seen_stats[key][2]
        st = os.stat(path)
        old = self.stats.get(key)
        if old and old[0] == st.st_mtime_ns and old[1] == st.st_size:
            digest = old[2]
        else:
            h = hashlib.sha1()
            with open(path, "rb") as f:
                for chunk in iter(lambda: f.read(1 << 20), b""):
                    h.update(chunk)
            digest = h.hexdigest()
        self.seen_stats[key] = [st.st_mtime_ns, st.st_size, digest]
        return digest

    def is_current(self, rel, key, out_dir):
        return self.outputs.get(rel) == key and (pathlib.Path(out_dir) / rel).exists()

    def save(self, outputs):
        data = {"format": FORMAT, "outputs": outputs, "stats": self.seen_stats}
        tmp = self.path.with_name(self.path.name + ".tmp")
        tmp.write_text(json.dumps(data, indent=0, sort_keys=True))
        os.replace(tmp, self.path)
