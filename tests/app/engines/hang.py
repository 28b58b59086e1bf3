#!/usr/bin/env python3
# Never answers "go", nor the "stop" after it.
import fake_uci

fake_uci.run(lambda: None)
