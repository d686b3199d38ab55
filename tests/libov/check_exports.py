"""Checks the dynamic symbols of libov.so: every name of the exported interface
is there, and no other symbol of the library's own leaks."""
import re
import subprocess
import sys

library, expected_file = sys.argv[1], sys.argv[2]
expected = {line.strip() for line in open(expected_file)
            if line.strip() and not line.startswith('#')}

output = subprocess.run(['nm', '-D', '--defined-only', library],
                        check=True, capture_output=True, text=True).stdout
exported = {line.split()[-1] for line in output.splitlines() if line.strip()}
demangled = subprocess.run(['c++filt'], input='\n'.join(sorted(exported)),
                           check=True, capture_output=True, text=True).stdout.split('\n')

failures = []
for name in sorted(expected - exported):
    failures.append('missing export: ' + name)
own = re.compile(r'^(ov_|ovdev_|OV_)')
for name in sorted(exported - expected):
    if own.match(name):
        failures.append('unexpected export: ' + name)
for plain in demangled:
    # Internal C++ names (the transport, the emulator, the stream's
    # implementation and processors) stay hidden.
    if re.search(r'\b(ovusb|dsp)::|OVStreamImpl|Processor<|StreamCore<', plain):
        failures.append('internal symbol leaks: ' + plain)
    # Nothing but the three stream functions leaks under a C++ name.
    if re.match(r'^(OVStream<\w+>\* )?ov_\w+[<(]', plain) and \
            not re.match(r'^(OVStream<(float|double)>\* ov_open_stream<(float|double)>\(ov_device\*\)'
                         r'|ov_close_stream\(OVGenericStream\*\))$', plain):
        failures.append('unexpected C++ export: ' + plain)

print('%d expected names, %d exported symbols' % (len(expected), len(exported)))
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
