# Sourced by the scripts: where things are.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${QUARION_BUILD:-$ROOT/build}
PGVAR=$ROOT/var/pg
PGDATA_DIR=$PGVAR/data
PGRUN=$PGVAR/run
PGBIN=/usr/lib/postgresql/15/bin
# The module's login on the private server; its password is generated at
# init and kept in a pgpass file, never in the repository.
DB_LOGIN=zepra
PGPASS_FILE=$PGVAR/pgpass
TEMPLATE_DB=quarion_template
DEMO_DB=quarion_demo
