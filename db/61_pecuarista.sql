-- The rancher: his document, the CNPJ of his counter-invoices, the Funrural
-- withholding, his legal form for social security and the slaughter batches
-- reserved to him; his signature cards, documents and suspension processes.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS lotes_abate_manual_reservados numeric;

ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS cnpj                     varchar(20);
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS possui_cnpj              numeric(1) DEFAULT 0;
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS utiliza_cnpj_sefaz       numeric(1) DEFAULT 0;
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS destaca_funrural         numeric(1) DEFAULT 0;
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS incidencia_funrural      varchar(1) DEFAULT 'R';
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS aliquota_funrural        numeric(5, 2) DEFAULT 0;
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS tipo_pessoa              varchar(1);
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS previdencia_contribuicao varchar(1) DEFAULT '1';
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS nr_lote_inicial          numeric DEFAULT 0;
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS nr_lote_final            numeric DEFAULT 0;

-- Who the rancher's acquisitions are declared by to social security.
CREATE OR REPLACE VIEW zepra_pec.v_indicador_aquisicao_pec AS
SELECT * FROM (VALUES ('1'::varchar(1), 'Aquisição de produção de produtor rural pessoa física'::varchar(100)),
                      ('2', 'Aquisição de produção de produtor rural pessoa física por entidade do PAA'),
                      ('3', 'Aquisição de produção de produtor rural pessoa jurídica por entidade do PAA'))
       AS v (codigo, descricao);

CREATE SEQUENCE IF NOT EXISTS zepra_pec.sq_pecuarista_assinatura START 1000;
CREATE TABLE IF NOT EXISTS zepra_pec.pecuarista_assinatura (
  id_pecuarista_assinatura  numeric PRIMARY KEY,
  id_pecuarista             numeric NOT NULL,
  usuario                   varchar(30),
  data_inclusao             timestamp(0),
  data_vigencia             timestamp(0),
  cartao_assinatura_nome    varchar(255),
  cartao_assinatura_arquivo bytea
);
CREATE INDEX IF NOT EXISTS pecuarista_assinatura_pecuarista ON zepra_pec.pecuarista_assinatura (id_pecuarista);

-- Document types and results as the traceability platform codes them.
CREATE OR REPLACE VIEW zepra_pec.v_tipo_doc_pecuarista_smgeo AS
SELECT * FROM (VALUES (1::numeric, 'CERTIDÃO NEGATIVA DE EMBARGO IBAMA'::varchar(100)),
                      (2, 'CADASTRO AMBIENTAL RURAL (CAR)'),
                      (3, 'OUTROS'),
                      (4, 'LICENÇA AMBIENTAL'))
       AS v (codigo, descricao);
CREATE OR REPLACE VIEW zepra_pec.v_result_doc_pecuarista_smgeo AS
SELECT * FROM (VALUES (1::numeric, 'NEGATIVA'::varchar(100)), (2, 'POSITIVA'), (3, 'POSITIVA COM EFEITO DE NEGATIVA'))
       AS v (codigo, descricao);

CREATE SEQUENCE IF NOT EXISTS zepra_pec.sq_pecuarista_documentos START 1000;
CREATE TABLE IF NOT EXISTS zepra_pec.pecuarista_documentos (
  id_pecuarista_documentos numeric PRIMARY KEY,
  id_pecuarista            numeric NOT NULL,
  descricao                varchar(200),
  tipo                     numeric,
  data_validade            timestamp(0),
  resultado                numeric,
  data_emissao_certidao    timestamp(0),
  excluido                 numeric(1) DEFAULT 0,
  id_integracao            numeric DEFAULT 0,
  url_retorno_niceplanet   varchar(500),
  arquivo                  bytea,
  nome_arquivo             varchar(255)
);
CREATE INDEX IF NOT EXISTS pecuarista_documentos_pecuarista ON zepra_pec.pecuarista_documentos (id_pecuarista);

-- The fiscal registry's legal processes, and the rancher's links to those
-- that suspend a contribution.
CREATE TABLE IF NOT EXISTS zepra_fis.reinf_processo (
  id_reinf_processo    numeric PRIMARY KEY,
  codigo_empresa       numeric,
  codigo_tipo_processo numeric,
  numero_processo      varchar(30),
  inicio_validade      timestamp(0),
  fim_validade         timestamp(0)
);
CREATE OR REPLACE VIEW zepra_fis.v_reinf_tipo_processo AS
SELECT * FROM (VALUES (1::numeric, 'ADMINISTRATIVO'::varchar(60)), (2, 'JUDICIAL')) AS v (codigo, descricao);

CREATE SEQUENCE IF NOT EXISTS zepra_pec.sq_pecuarista_proc_judicial START 1000;
CREATE TABLE IF NOT EXISTS zepra_pec.pecuarista_processo_judicial (
  id_pecuarista_proc_judicial numeric PRIMARY KEY,
  id_pecuarista               numeric NOT NULL,
  id_reinf_processo           numeric
);

-- The check digit of a number by modulus 11 (the RUC's): weights 2, 3, ...
-- from the rightmost digit, growing up to 11 and starting again at 2; a
-- remainder above 1 gives 11 minus it, otherwise 0. Null for no digits.
CREATE OR REPLACE FUNCTION pkg_entidade.pa_calcular_dv_11_a(p_numero varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d    text := regexp_replace(coalesce(p_numero, ''), '[^0-9]', '', 'g');
  peso int := 2;
  soma int := 0;
  resto int;
BEGIN
  IF d = '' THEN RETURN NULL; END IF;
  FOR i IN REVERSE length(d)..1 LOOP
    soma := soma + substr(d, i, 1)::int * peso;
    peso := CASE WHEN peso = 11 THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN (CASE WHEN resto > 1 THEN 11 - resto ELSE 0 END)::varchar;
END $$;
